#pragma once

/// Lets the memory that the game frees go back to the system. Left alone, the C library gives every thread that
/// allocates an arena of its own (the software renderer has a thread a core), and after one large block has been
/// freed it keeps all later ones in its heap, which never shrinks.
void KeepTheHeapLean();

/// Gives the system back the pages that lie free inside the heap. Worth it after a burst of short-lived blocks, such as
/// the software renderer's compiling of shaders, whose holes the long-lived blocks between them keep from shrinking it.
void GiveFreedMemoryBack();
