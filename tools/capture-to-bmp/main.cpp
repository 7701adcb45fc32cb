// capture-to-bmp PATH: the whole primary screen into a bitmap file, grabbed
// and written strip by strip with the program's grabber and bitmap writer,
// as one short process.
#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "capture/desktop_bitmap_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: capture-to-bmp PATH\n");
        return 2;
    }
    // The application object lets every step share one X connection.
    QCoreApplication application(argc, argv);
    const QString error = qsc::SaveDesktopBitmapFile(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "capture-to-bmp: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
