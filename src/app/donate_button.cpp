#include "app/donate_button.h"

#include "button/skin_button.h"
#include "button/stored_form.h"
#include "platform/screen/units.h"

namespace qsc {

SkinButton* PlaceDonateButton(QWidget* toolbar, const QString& formPath) {
    auto* button = new SkinButton(toolbar);
    button->setObjectName(QStringLiteral("SkinButton1"));
    const std::optional<StoredForm> form = LoadStoredForm(formPath);
    const StoredControl* stored = form ? form->Find(QStringLiteral("SkinButton1")) : nullptr;
    if (stored == nullptr) {
        button->InitProperties();
        return button;
    }
    const Dpi dpi = ScreenDpi();
    button->move(TwipsToPixels(stored->left, dpi.x), TwipsToPixels(stored->top, dpi.y));
    button->ResizeControl(TwipsToPixels(stored->width, dpi.x), TwipsToPixels(stored->height, dpi.y));
    button->ReadProperties(stored->bag);
    return button;
}

}  // namespace qsc
