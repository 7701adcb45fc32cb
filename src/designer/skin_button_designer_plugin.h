#pragma once
// The Qt Designer plugin of SkinButton: puts the control in Designer's widget
// box ("Buttons"), so it can be placed on a form and its properties (every
// Q_PROPERTY of the control) edited there. uic writes code that includes
// <skinbutton/skin_button.h> and makes a qsc::SkinButton.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace qsc {

class SkinButtonDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit SkinButtonDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    // A control placed on a form starts with a newly placed control's values.
    QWidget* createWidget(QWidget* parent) override;

private:
    bool initialized_ = false;
};

}  // namespace qsc
