// SkinButton's own tooltip: made when the pointer arrives and removed when it
// leaves. While it is up the container's tooltip text for the control is
// empty (the container's plain tooltip is never shown anyway); the text is
// handed back when the pointer leaves or the control is hidden.
#include "button/render/colours.h"
#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/system_colors.h"
#include "platform/tooltip/tooltip_window.h"

namespace qsc {

TooltipWindow* SkinButton::TipWindow() const { return tipWindow_.data(); }

void SkinButton::ShowTip() {
    RunTrapped([&] {
        // The text moves from the container to the field.
        props_.ToolTipText = ContainerToolTipText();
        SetContainerToolTipText(QString());
        // A tooltip still up is removed first, so only one ever exists.
        if (tipWindow_ != nullptr) {
            tipWindow_->DelTool(this);
            delete tipWindow_.data();
        }
        tipWindow_ = new TooltipWindow(this, props_.ToolTipType == 1);
        tipWindow_->AddTool(this, rect(), props_.ToolTipText);
        if (!props_.ToolTipTitle.isEmpty() || props_.ToolTipIcon != 0) {
            tipWindow_->SetTitle(props_.ToolTipIcon, props_.ToolTipTitle);
        }
        // 0 keeps the tooltip's own colour.
        const Color text = props_.ToolTipForeColor != 0 ? TranslateColor(props_.ToolTipForeColor)
                                                        : GetSysColor(COLOR_INFOTEXT);
        if (props_.ToolTipForeColor != 0) tipWindow_->SetTipTextColor(text);
        // The stored default of the background is the tooltip's text colour;
        // a background equal to the text colour would hide the text, so the
        // tooltip keeps its own background then.
        if (props_.ToolTipBackColor != 0) {
            const Color back = TranslateColor(props_.ToolTipBackColor);
            if (back != text) tipWindow_->SetTipBkColor(back);
        }
    });
}

void SkinButton::HideTip() {
    RunTrapped([&] {
        SetContainerToolTipText(props_.ToolTipText);
        if (tipWindow_ != nullptr) {
            tipWindow_->DelTool(this);
            delete tipWindow_.data();
            // Nothing is left to name: a later HideTip acts on no window.
            tipWindow_ = nullptr;
        }
    });
}

}  // namespace qsc
