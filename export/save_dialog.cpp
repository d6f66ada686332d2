#include "save_dialog.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// Selects the name field's text once the dialog has handled what is
// pending (its opening, or a new type's ending put into the name).
void SelectNameSoon(QFileDialog &dialog)
{
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->selectAll();
    });
}

}  // namespace

void MakeSaveDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A type chosen puts its ending into the name, which stays selected.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog] { SelectNameSoon(dialog); });
}

QString AskedSavePath(QFileDialog &dialog)
{
    SelectNameSoon(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}
