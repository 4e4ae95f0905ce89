/*
 * Keeps an ordered list of library files and, when an entry is first asked for, takes the first
 * file that resolves it. The search runs at most once per loader: later calls are answered from
 * the loaded library or with null. The reasons of failed candidates are joined into one error
 * text.
 */
#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace platform {

ModuleLoader::ModuleLoader(const QString& buildPath, const QString& fileName, const QString& overridePath)
{
    if (!overridePath.isEmpty())
        candidates_ << overridePath;
    // An override equal to a default candidate is kept once, at the front.
    for (const QString& candidate : candidatesFor(buildPath, fileName)) {
        if (!candidates_.contains(candidate))
            candidates_ << candidate;
    }
}

QStringList ModuleLoader::candidatesFor(const QString& buildPath, const QString& fileName)
{
    QStringList candidates{buildPath};
    // An installed client has no build tree: its libraries sit beside the program.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (!candidates.contains(beside))
        candidates << beside;
    return candidates;
}

ModuleLoader::ModuleLoader(QStringList candidates) : candidates_(std::move(candidates)) {}

QFunctionPointer ModuleLoader::entry(const char* name)
{
    // Further names come from the library already loaded; one it lacks ends in null, as tried_ is
    // set by then.
    if (library_.isLoaded()) {
        if (QFunctionPointer f = library_.resolve(name))
            return f;
    }
    if (tried_)
        return nullptr;
    tried_ = true;
    QStringList errors;
    for (const QString& candidate : std::as_const(candidates_)) {
        if (!QFileInfo::exists(candidate)) {
            errors << QStringLiteral("%1: no such file").arg(candidate);
            continue;
        }
        library_.setFileName(candidate);
        // resolve() loads the file itself, so an unloadable library and a missing entry both end
        // up in the errors.
        if (QFunctionPointer f = library_.resolve(name)) {
            error_.clear();
            return f;
        }
        errors << library_.errorString();
    }
    if (candidates_.isEmpty())
        errors << QStringLiteral("no library to look in");
    error_ = errors.join(QStringLiteral("; "));
    qWarning().noquote() << "a library of the client cannot be loaded:" << error_;
    return nullptr;
}

}  // namespace platform
