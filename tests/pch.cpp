// Anchor for the shared precompiled headers of the tests.
