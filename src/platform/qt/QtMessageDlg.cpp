#include "platform/qt/QtMessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon IconOf(TMsgDlgType Type) {
    switch (Type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int QtMessageDlg(const std::string& Text, TMsgDlgType Type, const TMsgDlgButtons&, int32_t) {
    QMessageBox Box(IconOf(Type), QStringLiteral("Hešovanie"), QString::fromStdString(Text),
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
    return mrOk;
}
