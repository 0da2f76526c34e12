#pragma once
#include <QImage>
#include <QString>

namespace gif {

// Writes img as a single-frame GIF87a with a palette of at most 256 colours.
// Returns false (and leaves no partial file) when the file cannot be written.
bool writeGif87a(const QImage &img, const QString &path, QString *error = nullptr);

} // namespace gif
