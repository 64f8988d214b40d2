/*
 * Moves pictures between files and the program's Picture: loading checks that the file exists,
 * then decodes it, and saving encodes into a temporary file that replaces the target at the end.
 */
#include "platform/qt/QtPictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/qt/Dessin.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

Result<Picture> QtPictures::Load(const std::string& path)
{
    QString chemin = EnQString(path);
    if (!QFileInfo(chemin).isFile())
        return Error{"Fichier introuvable : " + path, 53};
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    std::string format = lecteur.format().toLower().toStdString(); // known before the read
    QImage image = lecteur.read();
    if (image.isNull())
        return Error{"Image incorrecte : " + path, 481};
    // Callers see "jpg" where Qt says "jpeg"; Save makes the opposite change.
    if (format == "jpeg")
        format = "jpg";
    return PictureDepuisImage(image, format);
}

Status QtPictures::Save(const Picture& picture, const std::string& path, const std::string& format)
{
    QImage image = ImageDe(picture);
    if (image.isNull())
        return Error{"Image vide : " + path, 481};
    QByteArray type = format == "jpg" ? QByteArray("jpeg") : QByteArray::fromStdString(format);
    QSaveFile fichier(EnQString(path));
    if (!fichier.open(QIODevice::WriteOnly))
        return Error{"Impossible d'enregistrer l'image : " + path, 75};
    // If the write fails, commit is skipped and QSaveFile drops its temporary file, so a picture
    // already at that path stays as it was.
    QImageWriter ecrivain(&fichier, type);
    if (!ecrivain.write(image) || !fichier.commit())
        return Error{"Impossible d'enregistrer l'image : " + path, 75};
    return Status::Ok();
}

} // namespace platform::qt
