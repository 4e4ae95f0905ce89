#pragma once
// A library of the client's own that is loaded when it is first needed instead of at start-up:
// the web view, the secure store over the desktop's keychain, the WebSocket of the push channel,
// the desktop's services. Each brings Qt libraries (and theirs)
// that the first frame does not need; loading them at start made the window wait for them.
//
// The candidates are tried in order; the first file that loads and exports the entry is used. A
// library that cannot be had is looked for once per process, and its caller falls back to what it
// does without it (a view that says so, a failing store, a push channel that cannot connect).

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

class ModuleLoader {
public:
    // `buildPath`: the library in the build tree; `fileName`: its name beside the executable (an
    // installed client has no build tree). An override (tests, packaging) comes first when given.
    ModuleLoader(const QString& buildPath, const QString& fileName, const QString& overridePath = {});
    explicit ModuleLoader(QStringList candidates);

    // The library in the build tree, then the one of that name beside the executable.
    static QStringList candidatesFor(const QString& buildPath, const QString& fileName);

    // The entry of that name, loading the library on the first call; null when it cannot be had.
    QFunctionPointer entry(const char* name);

    // What the entry `name` makes: the entry is a function of type Entry that takes a pointer to
    // each of `args` and returns a new object. Null when the library cannot be had or the entry
    // made nothing.
    template <class Entry, class... Args>
    auto make(const char* name, const Args&... args)
    {
        using Made = std::remove_pointer_t<std::invoke_result_t<Entry, const Args*...>>;
        const auto made = reinterpret_cast<Entry>(entry(name));
        return std::unique_ptr<Made>(made ? made(&args...) : nullptr);
    }

    // Binds the library, and the libraries it brings with it, to those libraries before the ones the
    // program started with (call before the first entry()). Each function or table such a library
    // names was otherwise searched for through every library of the program's start (the window
    // system's, D-Bus's: some sixty) before its own, and the libraries the host loads after its
    // launch frame name thousands. Only for libraries that bring nothing meant to replace a
    // function the program already has (an allocator of its own, as the web view's engine has):
    // theirs would be used in place of it. The program itself defines no data that a library
    // reads (it is position-independent), so no variable can exist twice.
    void bindOwnLibrariesFirst() { library_.setLoadHints(QLibrary::DeepBindHint); }

    // Why the library is not in use (empty before the first entry() or once it loaded).
    QString error() const { return error_; }
    const QStringList& candidates() const { return candidates_; }

private:
    QStringList candidates_;
    QLibrary library_;  // never unloaded: what it made may outlive anything here
    bool tried_ = false;
    QString error_;
};

// The one object a library makes for the service that stands in front of it (the secure store,
// the SQLite service): the entry `entryName`, a function of type Entry, makes it from a pointer to
// the argument at the first use, and it is kept from then on. While the library cannot be had or
// its entry makes nothing, every use asks again and gets null.
template <class Entry, class Arg>
class ModuleObject {
public:
    using Made = std::remove_pointer_t<std::invoke_result_t<Entry, const Arg*>>;

    ModuleObject(const char* entryName, Arg arg, QStringList candidates)
        : entryName_(entryName), arg_(std::move(arg)), library_(std::move(candidates))
    {
    }

    // The object, loading the library and making it at the first call; null when it cannot be had.
    Made* get()
    {
        if (!made_)
            made_ = library_.make<Entry>(entryName_, arg_);
        return made_.get();
    }
    // The object if it was made already; never loads anything.
    Made* made() const { return made_.get(); }

    // Why the library is not in use (empty before the first get() or once it loaded).
    QString loadError() const { return library_.error(); }

private:
    const char* entryName_;
    Arg arg_;
    ModuleLoader library_;
    std::unique_ptr<Made> made_;
};

// A device service that stands in front of the library that makes the real one: it is
// registered at start-up, and the library is loaded by the first call that needs it. What it
// does while the library cannot be had is its own (a store fails every call, a database cannot
// be opened).
template <class Service, class Entry, class Arg>
class ModuleFront : public Service {
public:
    // Whether the library has been loaded (tests: it is not, before the first call).
    bool isLoaded() const { return real_.made() != nullptr; }
    QString loadError() const { return real_.loadError(); }

protected:
    ModuleFront(const char* entryName, Arg arg, QStringList candidates)
        : real_(entryName, std::move(arg), std::move(candidates))
    {
    }

    // The real service, made at the first call that needs it.
    ModuleObject<Entry, Arg> real_;
};

}  // namespace platform
