#pragma once
// The about box: the program's name, notices and two painted links.
#include <QDialog>
#include <QUrl>
#include <functional>

namespace pz {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // The controls' fixed ids (see SetControlId).
    enum ControlId : int {
        ID_OK = 1,
        ID_TRADEMARK = 999,
        ID_LEGAL = 1000,
        ID_WEB_LINK = 1062,
        ID_SUPPORT_LINK = 1063,
    };
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit CAboutDlg(QWidget* parent = nullptr);

    // The areas of the two links, in the dialog's coordinates.
    QRect WebLinkRect() const;
    QRect SupportLinkRect() const;
    // The links open through this instead of the default browser (tests).
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    QRect ControlRect(int id) const;

    UrlOpener openUrl_;
};

}  // namespace pz
