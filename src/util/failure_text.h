#pragma once
// The one way from a caught failure to the text the player reads. A failure of the site's
// operations is an AppException and reads as its text() ("Exception: " and the message for a
// plain failure, the server's own words for a refused log-in); anything else that was thrown
// reads the way a plain failure does.

#include <QString>
#include <exception>

namespace failure_text {

QString of(std::exception_ptr error);

}  // namespace failure_text
