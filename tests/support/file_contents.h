#pragma once
// Whole-file reads and writes for tests that check what a file holds.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace qsc::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's format as its first bytes tell it: "BMP", "PNG", "JPEG", "GIF"
// or "unknown".
inline QByteArray FormatOfFile(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    if (bytes.startsWith("BM")) return "BMP";
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "PNG";
    if (bytes.startsWith("\xff\xd8\xff")) return "JPEG";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "GIF";
    return "unknown";
}

// Writes bytes as the file's whole contents, without the program's writer.
inline void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace qsc::test
