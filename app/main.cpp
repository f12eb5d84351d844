// plinket: the assistant's window. Reads "Mobrix.ini" and "dictionary.dat" beside itself.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Plinket Zubbit 4.1 - Pogo version");
    dialog.resize(227, 328);
    return dialog.exec() == QDialog::Accepted ? 0 : 0;
}
