#pragma once
// The one QNetworkAccessManager of the process. Every HTTP user (the REST client, the network
// image cache) goes through it so that connections, cookies and proxy settings are shared, and
// so that no manager is ever destroyed while a coroutine still awaits one of its replies.

class QNetworkAccessManager;

namespace engine {

// Made at first use on the calling (UI) thread and kept until the process ends.
QNetworkAccessManager& sharedNetworkAccessManager();

}  // namespace engine
