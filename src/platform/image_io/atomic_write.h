#pragma once
// Writes a user's file through an atomic replace: the contents go to a new
// file beside it, which then takes the name in one step, so that either the
// new contents are complete or an existing file is left as it was.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace qsc {

// What a write does when its name is taken.
enum class WhenNameTaken {
    Replace,  // the new file replaces the old one
    Number,   // the old file stays; the new one takes the first free name of
              // "name-2.ext", "name-3.ext" ... (a dated capture's default name)
};

// Empty on success; otherwise a sentence saying what failed. writeContents
// writes the whole file to the device it is given and returns false when a
// write fails; the file is replaced only when it returns true. A file that
// already had contents is replaced only once the new ones are on the disk,
// so a crash or a power cut right after can never leave it empty or damaged.
// A new file is not waited for: a crash can lose nothing older than it.
//
// Towards other users of the machine: the new contents are readable by this
// user alone until they are complete; a replaced file keeps its owner and
// group where this user may set them, and its permissions except set-user-id,
// set-group-id and sticky; Ctrl+C, SIGTERM and SIGHUP during the write leave
// no file behind; a symbolic link is followed only where the system's rule
// for shared folders lets this user follow it (write_target.cpp), and then
// the file it names is replaced and the link kept; by the same rule, another
// user's file in a shared sticky folder is not replaced.
// The path is a file name as native_file_name.h holds it.
QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents,
                            WhenNameTaken whenTaken = WhenNameTaken::Replace);
QString WriteFileAtomically(const QString& path, const QByteArray& contents,
                            WhenNameTaken whenTaken = WhenNameTaken::Replace);

// Empty when WriteFileAtomically could write the path as far as can be told
// before the contents exist (its folder is found and writable; an existing
// file there is a plain file this user may replace); otherwise the sentence
// it would fail with. Lets a caller refuse before a long wait.
QString CheckFileCanBeWritten(const QString& path, WhenNameTaken whenTaken = WhenNameTaken::Replace);

// "name.ext" for 1, "name-2.ext" for 2 and so on (the number goes before the
// last extension, or at the end of a name without one).
QByteArray NumberedName(const QByteArray& name, int number);

}  // namespace qsc
