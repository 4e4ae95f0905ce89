/*
 * Opens the image index through a library loaded at run time: one loader, made at the first call,
 * serves the later ones and finds the library's entry by its exported name.
 */
#include "engine/image_index.h"

#include "platform/module_loader.h"

namespace engine {

namespace {

platform::ModuleLoader& library()
{
    static platform::ModuleLoader loader(QStringLiteral(PELLORIN_IMAGE_INDEX_LIBRARY_NAME),
                                         QStringLiteral(PELLORIN_IMAGE_INDEX_LIBRARY_FILE),
                                         qEnvironmentVariable("PELLORIN_IMAGE_INDEX_LIBRARY"));
    return loader;
}

}  // namespace

std::unique_ptr<ImageIndex> openImageIndex(const QString& connectionName)
{
    return library().make<ImageIndexEntry>(imageIndexEntryName, connectionName);
}

}  // namespace engine
