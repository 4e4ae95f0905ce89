#pragma once
// The one way from a caught failure to the text the player reads. A failure of the site's
// operations is an AppException and reads as its text() ("Exception: " and the message for a
// plain failure, the server's own words for a refused log-in); anything else that was thrown
// reads the way a plain failure does.

#include <QString>
#include <exception>

namespace failure_text {

QString of(std::exception_ptr error);

// A text and a note that follows it (where credit was left, what to do next), a paragraph apart.
// Neither the transport's texts nor many sites' messages end in a full stop: on a line break
// alone, which a box's wrapping hides, the two would read as one sentence. An empty note adds
// nothing.
QString withNote(const QString& text, const QString& note);

}  // namespace failure_text
