#include "picture_commands.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include "picture_folder.h"
#include "picture_sizes.h"
#include "save_dialog.h"
#include "ui_text.h"

namespace {

// Offers the formats the picture is saved in, the first chosen; a name
// without a suffix gets the chosen filter's (so the dialog asks before
// replacing that file).
void OfferPictureFormats(QFileDialog &dialog)
{
    QStringList filters;
    for (const PictureFormat &format : SavedPictureFormats())
        filters << format.filter;
    // The PNG image larger, after the formats.
    dialog.setNameFilters(filters << LargerPictureSizeFilters());
    const auto takeSuffixOf = [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(ChosenPictureFormat(QString(), filter).suffix);
    };
    takeSuffixOf(filters.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
}

}  // namespace

ShownPicture PictureShownBy(const TDraw2D &window)
{
    return {window.Image1->ShownImage(), window, window.Trace, window.Angles};
}

void SavePicture(TDraw2D &window)
{
    QFileDialog dialog(&window, UiText(UserTextFor("dialog.save.title")),
                       InLastFolder(UiText(UserTextFor("dialog.save.file"))));
    MakeSaveDialog(dialog);
    OfferPictureFormats(dialog);
    const QString typed = AskedSavePath(dialog);
    if (typed.isEmpty())
        return;
    RememberFolderOf(typed);
    const QString filter = dialog.selectedNameFilter();
    // Refused before anything is asked or written.
    const ChosenPictureFile file = PictureFileNamed(typed, filter);
    ShownPicture picture = PictureShownBy(window);
    picture.image = SizedPicture(picture.image, window, window.Trace, ChosenPictureSize(filter),
                                 &window, window.Angles);
    if (!picture.image.isNull())
        file.format.write(picture, file.path);
}

void CopyPicture(const TDraw2D &window)
{
    QGuiApplication::clipboard()->setImage(window.Image1->ShownImage());
}
