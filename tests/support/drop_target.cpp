// qsc-test-drop-target OUT_DIR [X Y]: a small X11 window ("QscDropTarget",
// 200 x 200 at X,Y) that accepts any drop as a copy and writes what it got
// into OUT_DIR ("entered" once a drag comes in): formats (the offered formats, one a line), image.png (the
// image/png data), uris (the text/uri-list's URLs, one a line) and
// uri-file.png (the file the first URL names, read at the drop); then
// "dropped", last, so a script that sees it finds the others complete.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class DropTarget : public QWidget {
public:
    explicit DropTarget(QString out) : out_(std::move(out)) {
        setWindowTitle(QStringLiteral("QscDropTarget"));
        setAcceptDrops(true);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(40, 160, 60));
        setPalette(colours);
    }

protected:
    // "entered" says that a drag has come in: the script drops only then.
    void dragEnterEvent(QDragEnterEvent* event) override {
        event->acceptProposedAction();
        WriteFile(QDir(out_).filePath("entered"), "yes\n");
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        const QMimeData* data = event->mimeData();
        const QDir out(out_);
        bool written = WriteFile(out.filePath("formats"), data->formats().join('\n').toUtf8() + '\n');
        written &= WriteFile(out.filePath("image.png"), data->data(QStringLiteral("image/png")));
        QStringList uris;
        for (const QUrl& url : data->urls()) uris << url.toString();
        written &= WriteFile(out.filePath("uris"), uris.join('\n').toUtf8() + '\n');
        if (!data->urls().isEmpty()) {
            QFile named(data->urls().front().toLocalFile());
            written &= named.open(QIODevice::ReadOnly) && WriteFile(out.filePath("uri-file.png"), named.readAll());
        }
        event->acceptProposedAction();
        if (!written) std::fprintf(stderr, "qsc-test-drop-target: could not write what was dropped\n");
        WriteFile(out.filePath("dropped"), written ? "ok\n" : "failed\n");
    }

private:
    QString out_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qsc-test-drop-target OUT_DIR [X Y]\n");
        return 2;
    }
    DropTarget target(QString::fromLocal8Bit(argv[1]));
    target.resize(200, 200);
    if (argc >= 4) target.move(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    target.show();
    return QApplication::exec();
}
