#pragma once
// File names as the kernel knows them (any bytes but '/' and NUL) held in a
// QString without loss. Bytes that are not UTF-8 become the lone surrogates
// U+DC80..U+DCFF, which no UTF-8 text decodes to, and turn back into the
// same bytes; everything else is plain UTF-8 both ways. A name given on the
// command line in another encoding ("caf\xe9.bmp" from a Latin-1 shell) is
// then written under the bytes the user typed, whatever the locale says.
#include <QByteArray>
#include <QString>

namespace qsc {

QString FileNameFromNative(const QByteArray& bytes);
QByteArray NativeFileName(const QString& name);

}  // namespace qsc
