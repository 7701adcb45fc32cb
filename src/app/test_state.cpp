// frmMain::ReportTestState: a few lines of "name=value" that end-to-end tests
// read to find the toolbar's buttons and to see what a command did. Written
// only when QSC_TEST_STATE_FILE names a file, through an atomic replace.
#include <QMdiArea>
#include <QSaveFile>
#include <QTextStream>
#include <QToolButton>

#include "app/frm_capture_rectangle.h"
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "app/main_toolbar.h"

namespace qsc {

namespace {
QString RectText(const QRect& rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
QRect GlobalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }
}  // namespace

void frmMain::ReportTestState() {
    const QString path = qEnvironmentVariable("QSC_TEST_STATE_FILE");
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    QTextStream out(&file);
    frmPreview* preview = Preview();
    out << "commands=" << commandsDone_ << "\n";
    out << "mode=" << CaptureSourceMode() << "\n";
    out << "main_visible=" << (isVisible() ? 1 : 0) << "\n";
    out << "main_window=" << winId() << "\n";
    out << "overlay_visible=" << (CaptureOverlay() != nullptr && CaptureOverlay()->isVisible() ? 1 : 0) << "\n";
    // The last information box of the open and save commands, "title|text".
    out << "information=" << property("information").toString().replace(QLatin1Char('\n'), QLatin1String("\\n")) << "\n";
    out << "picture=" << preview->GetPicture().PixelWidth() << "," << preview->GetPicture().PixelHeight() << "\n";
    out << "preview=" << RectText(preview->geometry()) << "\n";
    out << "preview_visible=" << (preview->isVisible() ? 1 : 0) << "\n";
    out << "preview_global=" << RectText(GlobalRect(preview)) << "\n";
    out << "workspace_global=" << RectText(GlobalRect(Workspace()->viewport())) << "\n";
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (const QToolButton* button = Toolbar()->Button(entry.key)) {
            out << "button." << entry.key << "=" << RectText(GlobalRect(button)) << "\n";
        }
    }
    out.flush();
    file.commit();
}

}  // namespace qsc
