<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qsc::CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>qsc::MainToolbar</name>
    <message>
        <source>Capture Image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>Bild ansehen</translation>
    </message>
    <message>
        <source>Open a new Image.</source>
        <translation>Ein neues Bild öffnen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>get help</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Quenvaris Screen Capture</source>
        <translation>Über Quenvaris Screen Capture</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Free registration</source>
        <translation>Kostenlose Registrierung</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Window</source>
        <translation>Aktives Fenster</translation>
    </message>
    <message>
        <source>Rectangular Area</source>
        <translation>Rechteckiger Bereich</translation>
    </message>
</context>
<context>
    <name>qsc::PictureFileCommands</name>
    <message>
        <source>This picture is for preview purposes only. Only captured images can be saved.</source>
        <translation>Dieses Bild dient nur der Vorschau. Nur aufgenommene Bilder können gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing To Save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Please capture or load an image before saving.</source>
        <translation>Bitte nehmen Sie vor dem Speichern ein Bild auf oder laden Sie eines.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a picture.
%2</source>
        <translation>%1 konnte nicht als Bild geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved.
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>qsc::frmabout</name>
    <message>
        <source>Please donate. This will help us to keep the software free.</source>
        <translation>Bitte spenden Sie. Das hilft uns, die Software kostenlos zu halten.</translation>
    </message>
</context>
</TS>
