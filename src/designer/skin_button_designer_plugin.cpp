/*
 * Describes the SkinButton control to Qt Designer and creates the instances placed on forms. The
 * texts and the XML are fixed, and the only state is the flag that initialize sets and
 * isInitialized reports.
 */
#include "designer/skin_button_designer_plugin.h"

#include <QIcon>

#include <skinbutton/skin_button.h>

namespace qsc {

SkinButtonDesignerPlugin::SkinButtonDesignerPlugin(QObject* parent) : QObject(parent) {}

QString SkinButtonDesignerPlugin::name() const { return QStringLiteral("qsc::SkinButton"); }

QString SkinButtonDesignerPlugin::group() const { return QStringLiteral("Buttons"); }

QString SkinButtonDesignerPlugin::toolTip() const {
    return QStringLiteral("SkinButton: a self-drawn button with eleven paint styles");
}

QString SkinButtonDesignerPlugin::whatsThis() const {
    return QStringLiteral("A push or check button drawn in one of eleven styles; its Click event is a signal.");
}

QString SkinButtonDesignerPlugin::includeFile() const { return QStringLiteral("skinbutton/skin_button.h"); }

QIcon SkinButtonDesignerPlugin::icon() const { return {}; }

// False keeps Designer from letting other widgets be dropped into the button.
bool SkinButtonDesignerPlugin::isContainer() const { return false; }

// The class in the XML must stay equal to name(), or Designer cannot match the two; a new button
// starts 100 by 30.
QString SkinButtonDesignerPlugin::domXml() const {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"qsc::SkinButton\" name=\"skinButton\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>100</width><height>30</height></rect></property>\n"
        " </widget>\n"
        "</ui>\n");
}

bool SkinButtonDesignerPlugin::isInitialized() const { return initialized_; }

void SkinButtonDesignerPlugin::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }

QWidget* SkinButtonDesignerPlugin::createWidget(QWidget* parent) {
    return new SkinButton(parent);
}

}  // namespace qsc
