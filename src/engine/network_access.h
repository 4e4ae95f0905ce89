#pragma once
// The one QNetworkAccessManager of the GUI thread. Every HTTP user there (the REST client) goes
// through it so that connections, cookies and proxy settings are shared, and so that no manager is
// ever destroyed while a coroutine still awaits one of its replies. The picture cache downloads on
// a thread of its own, with a manager of its own (engine/image_cache.h).

class QNetworkAccessManager;

namespace engine {

// Made at first use on the calling (UI) thread and kept until the process ends.
QNetworkAccessManager& sharedNetworkAccessManager();

}  // namespace engine
