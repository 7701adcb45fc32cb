#pragma once
// SkinButton: the self-drawn button control. It keeps its properties and
// internal state, stores and reads its settings through a PropertyBag, paints
// its face on a Surface (Refresh) and shows that surface as its widget.
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "button/property_bag.h"
#include "button/skin_button_properties.h"
#include "button/skin_button_property_list.h"
#include "capture/picture.h"
#include "platform/raster/surface.h"

namespace qsc {

class AboutPanel;
class TooltipWindow;

class SkinButton : public QWidget {
    Q_OBJECT
    QSC_SKINBUTTON_PROPERTIES(QSC_SKINBUTTON_Q_PROPERTY)
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    // A new control, as made in code or placed on a form: it has a newly
    // placed control's values (InitProperties) and works at once.
    explicit SkinButton(QWidget* parent = nullptr);
    // A control whose settings a stored form is about to give (ReadProperties):
    // its fields stay blank until then, as a loaded control's do, so a reading
    // that stops at a bad entry leaves the later fields blank.
    struct ToBeLoaded {};
    explicit SkinButton(ToBeLoaded, QWidget* parent = nullptr);
    ~SkinButton() override;

    // --- Creation and stored settings -----------------------------------
    // A newly placed control's values (Caption = the container's Name). The
    // plain constructor runs it; a form designer runs it again once the
    // control has its name.
    void InitProperties();
    // Reads every setting from the bag; an entry that cannot be converted
    // ends the reading there (the later keys keep their values).
    void ReadProperties(const PropertyBag& bag);
    // Stores every setting whose value differs from its write default.
    void WriteProperties(PropertyBag& bag);

    // --- Public properties (Version is read-only) ------------------------
    int32_t Style() const { return props_.Style; }
    void SetStyle(int32_t style);
    QString Caption() const { return props_.Caption; }
    void SetCaption(const QString& caption);
    std::optional<Picture> Icon() const { return props_.Icon; }
    void SetIcon(const std::optional<Picture>& icon);
    int32_t IconAlign() const { return props_.IconAlign; }
    void SetIconAlign(int32_t iconAlign);
    int16_t IconSize() const { return props_.IconSize; }
    void SetIconSize(int16_t iconSize);
    int32_t CaptionAlign() const { return props_.CaptionAlign; }
    void SetCaptionAlign(int32_t captionAlign);
    int32_t NonThemeStyle() const { return props_.NonThemeStyle; }
    void SetNonThemeStyle(int32_t nonThemeStyle);
    // Reading Enabled repaints the control every time.
    bool Enabled();
    void SetEnabled(bool enabled);
    bool ShowFocus() const { return props_.ShowFocus; }
    void SetShowFocus(bool showFocus);
    bool UseCustomColors() const { return props_.UseCustomColors; }
    void SetUseCustomColors(bool useCustomColors);
    Color BackColor() const { return props_.BackColor; }
    void SetBackColor(Color backColor);
    Color HighlightColor() const { return props_.HighlightColor; }
    void SetHighlightColor(Color highlightColor);
    Color FontColor() const { return props_.FontColor; }
    void SetFontColor(Color fontColor);
    Color FontHighlightColor() const { return props_.FontHighlightColor; }
    void SetFontHighlightColor(Color fontHighlightColor);
    QString ToolTipText() const { return props_.ToolTipText; }
    void SetToolTipText(const QString& text);
    QString ToolTipTitle() const { return props_.ToolTipTitle; }
    void SetToolTipTitle(const QString& title);
    int32_t ToolTipIcon() const { return props_.ToolTipIcon; }
    void SetToolTipIcon(int32_t icon);
    int32_t ToolTipType() const { return props_.ToolTipType; }
    void SetToolTipType(int32_t type);
    Color ToolTipBackColor() const { return props_.ToolTipBackColor; }
    void SetToolTipBackColor(Color color);
    Color ToolTipForeColor() const { return props_.ToolTipForeColor; }
    void SetToolTipForeColor(Color color);
    // The surface's font.
    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    int32_t ButtonType() const { return props_.ButtonType; }
    void SetButtonType(int32_t newType);
    // The surface's mouse-pointer setting.
    int16_t MousePointer() const { return mouse_pointer_; }
    void SetMousePointer(int16_t pointer);
    bool Value() const { return props_.Value; }
    void SetValue(bool newValue);
    Color MaskColor() const { return props_.MaskColor; }
    void SetMaskColor(Color newValue);
    bool UseMaskColor() const { return props_.UseMaskColor; }
    void SetUseMaskColor(bool newValue);
    bool RoundedBordersByTheme() const { return props_.RoundedBordersByTheme; }
    void SetRoundedBordersByTheme(bool newValue);
    bool RightToLeft() const { return props_.RightToLeft != 0; }
    void SetRightToLeft(bool newValue);
    QString Version() const { return QStringLiteral("3.6.2"); }

    // --- About panel and link opener (skin_button_about.cpp, skin_button_link.cpp)
    // Shows the About panel as a top-level, always-on-top window with a caption.
    void About();
    // The About panel m_About: a hidden child of the control until About runs.
    AboutPanel& AboutPanelWindow();
    // Hands link to the desktop's opener and returns at once: a value above
    // 32 when the hand-over started, 32 or less when it did not (docs/skinbutton.md).
    int32_t OpenLink(const QString& link);

    // --- Painting and layout ----------------------------------------------
    // Repaints the whole control (render/refresh.cpp).
    virtual void Refresh();
    // The layout routine run on resize and by the layout-changing setters;
    // it ends with a repaint (skin_button_layout.cpp).
    virtual void Layout();
    // Resizes the control (in pixels) and lays it out, also while hidden.
    void ResizeControl(int width, int height);
    // For Qt's layouts: the caption (and icon) with a margin around them; at
    // least the control's smallest size, which is also its minimum.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The stored fields, for the painters (no side effects, unlike Enabled()).
    const SkinButtonProperties& Props() const { return props_; }
    SkinButtonProperties& MutableProps() { return props_; }
    SkinButtonState& State() { return state_; }
    const SkinButtonState& State() const { return state_; }

    // The drawing surface the widget shows, and its inner size in pixels.
    qsc::Surface& DrawingSurface() { return surface_; }
    const qsc::Surface& DrawingSurface() const { return surface_; }
    float ScaleWidth() const { return static_cast<float>(surface_.Width()); }
    float ScaleHeight() const { return static_cast<float>(surface_.Height()); }

    // --- The container's side ---------------------------------------------
    AmbientProperties& Ambient() { return ambient_; }
    const AmbientProperties& Ambient() const { return ambient_; }
    // The container's "Name" for the control (the widget's object name).
    QString ContainerName() const { return objectName(); }
    // The container's own "ToolTipText" for the control (the widget's tooltip).
    QString ContainerToolTipText() const { return toolTip(); }
    void SetContainerToolTipText(const QString& text) { setToolTip(text); }

signals:
    // The property-changed notice: the named property changed and the form
    // holding the control must be stored again.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Shown: IsShown and a layout; hidden: IsShown false (skin_button_layout.cpp).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The stored settings that do more than read or write a field
    // (skin_button_property_list.h, stored_settings.cpp).
    void ReadEnabledSetting(const PropertyBag& bag, const QString& key, bool readDefault);
    void ReadToolTipTextSetting(const PropertyBag& bag, const QString& key, const QString& readDefault);
    void ReadFontSetting(const PropertyBag& bag, const QString& key, const StoredFont& readDefault);
    void WriteFontSetting(PropertyBag& bag, const QString& key, Always) const;
    void ReadMousePointerSetting(const PropertyBag& bag, const QString& key, int16_t readDefault);
    void WriteMousePointerSetting(PropertyBag& bag, const QString& key, int16_t writeDefault) const;

    // Sends the property-changed notice.
    void Notice(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    // The two usual follow-ups of a setter: notice, repaint; or notice,
    // layout, repaint. A failing step ends them; the stored value stays.
    void NoticeAndRepaint(const char* name);
    void NoticeLayoutAndRepaint(const char* name);
    // The resize handler: the surface follows the widget, then the layout.
    void HandleResize();
    // Shows the cursor of the mouse-pointer setting (0: the container's).
    void ApplyMousePointer();
    // Sets the widget's font for the control's own setters, which run the
    // follow-ups themselves (a font set from outside gets them in changeEvent).
    void SetWidgetFont(const QFont& font);
    bool ownFontChange_ = false;

    SkinButtonProperties props_;
    SkinButtonState state_;
    AmbientProperties ambient_;
    int16_t mouse_pointer_ = 0;
    qsc::Surface surface_;
    // On a screen at 1.5x or 2x: what the widget shows, the face enlarged
    // with the caption at the screen's resolution, for the device pixel
    // ratio it carries; null at 1x and until the paint event after a
    // Refresh makes it.
    QImage screenFace_;

    // --- Input, hover tracking and the control's own tooltip ---------------
    // (skin_button_input.cpp, skin_button_hover.cpp, skin_button_tooltip.cpp)
public:
    // The ambient-change notice: "DisplayAsDefault" repaints.
    void AmbientChanged(const QString& name);
    // The container's side of the ambient properties (each sends the notice).
    void SetAmbientUserMode(bool userMode);
    void SetAmbientDisplayAsDefault(bool displayAsDefault);
    // The container uses the control as its default (Enter) or cancel
    // (Escape) button: those keys then reach it as access keys.
    void SetContainerDefault(bool isDefault);
    void SetContainerCancel(bool isCancel);
    // Hover, its look and events, the tooltip from hovering and the repaint
    // on colour and style changes run at run time, not in a form designer.
    bool TracksHover() const { return ambient_.UserMode; }
    // The tooltip window while the pointer is over the control, else null.
    TooltipWindow* TipWindow() const;
    // Presses and releases the control as Space does (assistive technology's
    // press action): the pressed look, the check button's toggle, Click.
    void PressFromKeyboard();

signals:
    void Click();
    void MouseEnter();
    void MouseLeave();
    // A paint of the face finished in this state (render/refresh.cpp).
    void Painted(int32_t paintState);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Hover (skin_button_hover.cpp).
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The run time's notices, by their names.
    void MouseDown(int32_t button);
    void MouseUp(int32_t button, bool releasedOverControl);
    void ClickNotice();  // the internal click
    void DblClick();
    void KeyDown(int key);
    void KeyUp(int key);
    void AccessKeyPress();
    // Registers the caption's access key (and Enter/Escape when default or
    // cancel button) as the control's shortcuts.
    void UpdateAccessKeys();
    // Tells assistive technology that the checked state may have changed.
    void AnnounceValue();
    // The sources of hover and colour changes, connected once at creation.
    void ConnectHoverSources();
    // The pointer came over the control: hot look, MouseEnter, tooltip.
    void PointerArrived();
    // The pointer left it, or it was hidden under the pointer: normal look,
    // no tooltip, MouseLeave.
    void PointerLeft();
    void ShowTip();
    void HideTip();

    QPointer<TooltipWindow> tipWindow_;
    std::vector<int> accessKeyIds_;
    bool containerDefault_ = false;
    bool containerCancel_ = false;
    bool releaseEndsDoubleClick_ = false;
    // A left press or a Space press is held: its release is still to come.
    bool pressHeld_ = false;
    // --- end of input, hover tracking and tooltip ----------------------------
};

}  // namespace qsc
