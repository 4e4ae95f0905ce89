#pragma once
// The app's own temporary folder (the platform's AppDirectories): what the settings drawers'
// clean-cache row empties. Only what lies inside that folder is touched: a link inside it is
// removed as a link and never followed, and a folder the platform should never have given (none,
// the file system's root, the home folder, the shared system temporary root) is left alone.

namespace temporary_files {

// Removes every entry inside the temporary folder; the folder itself stays (the platform hands
// it out as existing). True when nothing is left in it.
bool clearContents();

}  // namespace temporary_files
