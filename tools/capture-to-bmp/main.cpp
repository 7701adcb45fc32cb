// capture-to-bmp PATH: the whole primary screen into a bitmap file, the way
// the program grabs and saves a desktop capture, as one short process.
#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "capture/capture_windows.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bmp_encoder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: capture-to-bmp PATH\n");
        return 2;
    }
    // The application object lets every step share one X connection.
    QCoreApplication application(argc, argv);
    const qsc::Picture picture = qsc::GrabDesktop();
    if (picture.PixelWidth() == 0 || picture.PixelHeight() == 0) {
        std::fprintf(stderr, "capture-to-bmp: no screen to capture (is DISPLAY set?)\n");
        return 2;
    }
    const QString error =
        qsc::WriteFileAtomically(QString::fromLocal8Bit(argv[1]), [&picture](QIODevice& file) {
            return qsc::WriteBmp(file, picture.Pixels(), picture.GetPalette());
        });
    if (!error.isEmpty()) {
        std::fprintf(stderr, "capture-to-bmp: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
