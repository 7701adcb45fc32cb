#pragma once
// Names of a desktop-portal request: the token the caller picks and the
// object path the portal will give the request, known before the call so
// the answer can be listened for before it can arrive.
#include <QString>

namespace qsc {

// A token no other request of this process uses: "qsc" and a number.
QString NewHandleToken();

// The request's object path for a caller with the given unique bus name
// (":1.42") and token: .../request/1_42/TOKEN.
QString RequestPathFor(const QString& uniqueName, const QString& token);

}  // namespace qsc
