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

// Writes bytes as the file's whole contents, without the program's writer.
inline void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace qsc::test
