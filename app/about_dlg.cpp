#include "app/about_dlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "app/dialog_layout.h"
#include "app/qt_bitmap.h"
#include "imaging/resources.h"

namespace pz {

namespace {

constexpr std::uint16_t PROGRAM_ICON = 128;
constexpr int ICON_SIZE = 32;  // a dialog's icon, in pixels
const QColor LINK_COLOUR(0, 0, 255);

// The project's own host; ".example" until it has a public one.
const char* const WEB_SITE_TEXT = "www.plinket.example";
const char* const WEB_SITE_URL = "https://www.plinket.example/";
const char* const SUPPORT_TEXT = "support@plinket.example";
const char* const SUPPORT_URL = "https://www.plinket.example/contact-support.php";

const char* const NOTICE =
    "An assistant for a falling-letters word game: it reads the board from the screen "
    "and plays words with the mouse, or shows them as hints.";
const char* const LEGAL_NOTICE =
    "Plinket Zubbit 4.1: our own code is free software under the MIT licence. Word list "
    "from Debian's wamerican-large (SCOWL, free to copy); DejaVu fonts (free licence).";
const char* const TRADEMARK_NOTICE =
    "Plinket Zubbit is an independent program. It is not made, endorsed or supported by the "
    "makers of the game it plays or of the site that shows it; their names and marks belong "
    "to them. Every picture in this program is our own.";

// The notices' small print: 11 pixels high and light.
QFont SmallFont() {
    QFont font = DialogFont();
    font.setPixelSize(11);
    font.setWeight(QFont::ExtraLight);
    return font;
}

QPixmap ProgramIcon(const QStyle* style) {
    QImage image = ToQImage(LoadResourceBitmap(PROGRAM_ICON));
    if (!image.isNull())
        return QPixmap::fromImage(image.scaled(ICON_SIZE, ICON_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QIcon icon = QApplication::windowIcon().isNull() ? style->standardIcon(QStyle::SP_MessageBoxInformation)
                                                     : QApplication::windowIcon();
    return icon.pixmap(ICON_SIZE, ICON_SIZE);
}

QLabel* Notice(QWidget* parent, const char* text, QRect rect, int id) {
    auto* label = Place(new QLabel(QString::fromUtf8(text), parent), rect, id);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(SmallFont());
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setWindowTitle(QStringLiteral("About Plinket Zubbit"));
    setFont(DialogFont());
    setFixedSize(DialogSize(237, 140));
    BuildControls();
    // The hand cursor follows the pointer; moves over a label reach the dialog through it.
    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>()) child->setMouseTracking(true);
}

void CAboutDlg::BuildControls() {
    auto* icon = Place(new QLabel(this), QRect(DialogRect(11, 17, 0, 0).topLeft(), QSize(ICON_SIZE, ICON_SIZE)));
    icon->setPixmap(ProgramIcon(style()));
    Place(new QLabel(QStringLiteral("Plinket Zubbit 4.1 - Pogo version"), this), DialogRect(40, 10, 119, 8));
    auto* notice = Place(new QLabel(QString::fromUtf8(NOTICE), this), DialogRect(40, 25, 181, 25));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = Place(new QPushButton(QStringLiteral("OK"), this), DialogRect(180, 7, 50, 14), ID_OK);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    for (auto [text, x] : {std::pair{"Contact", 9}, std::pair{"Website", 137}}) {
        auto* label = Place(new QLabel(QString::fromLatin1(text), this), DialogRect(x, 51, 88, 8));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Only the rectangles of the link areas are used: the link texts are painted.
    for (auto [id, rect] : {std::pair{ID_WEB_LINK, DialogRect(141, 61, 89, 11)},
                            std::pair{ID_SUPPORT_LINK, DialogRect(7, 61, 110, 11)}}) {
        auto* area = Place(new QFrame(this), rect, id);
        area->setFrameStyle(QFrame::Box);
        area->hide();
    }
    Notice(this, LEGAL_NOTICE, DialogRect(7, 74, 223, 24), ID_LEGAL);
    Notice(this, TRADEMARK_NOTICE, DialogRect(7, 99, 223, 37), ID_TRADEMARK);
}

QRect CAboutDlg::ControlRect(int id) const { return FindControl<QWidget>(this, id)->geometry(); }
QRect CAboutDlg::WebLinkRect() const { return ControlRect(ID_WEB_LINK); }
QRect CAboutDlg::SupportLinkRect() const { return ControlRect(ID_SUPPORT_LINK); }

void CAboutDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(LINK_COLOUR);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.drawText(WebLinkRect(), flags, QString::fromLatin1(WEB_SITE_TEXT));
    painter.drawText(SupportLinkRect(), flags, QString::fromLatin1(SUPPORT_TEXT));
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    if (WebLinkRect().contains(at) || SupportLinkRect().contains(at)) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    QDialog::mouseMoveEvent(event);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (WebLinkRect().contains(at)) openUrl_(QUrl(QString::fromLatin1(WEB_SITE_URL)));
        else if (SupportLinkRect().contains(at)) openUrl_(QUrl(QString::fromLatin1(SUPPORT_URL)));
    }
    QDialog::mousePressEvent(event);
}

}  // namespace pz
