#pragma once
// The command line's -o names are templates: fields that scripts know from
// date(1) and other capture tools are filled in when the picture is taken.
//
//   %Y year (4 digits)   %m month   %d day   %H hour   %M minute   %S second
//   (2 digits each, local time)   $w $h the picture's width and height in
//   pixels   %% a literal %   $$ a literal $
//
// Every field gives digits only, so a filled name holds no slash, dot or
// other character its template did not have: the fields can never make a
// folder or change the extension. The filled name is used as a file name as
// it is, never passed through a shell.
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace qsc {

// What a template's fields are filled with.
struct NameFields {
    QDateTime when;  // when the picture was taken
    int32_t width = 0;
    int32_t height = 0;
};

// One line saying what is wrong with the template (a % or $ followed by no
// field, or at its end), or empty when it can be filled.
QString NameTemplateProblem(const QString& pattern);

// The template with its fields filled in; a template with a problem comes
// back as it is.
QString FillNameTemplate(const QString& pattern, const NameFields& fields);

}  // namespace qsc
