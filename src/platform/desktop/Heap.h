#pragma once

/// Lets the memory that the game frees go back to the system. Left alone, the C library gives every thread that
/// allocates an arena of its own (the software renderer has a thread a core), and after one large block has been
/// freed it keeps all later ones in its heap, which never shrinks.
void KeepTheHeapLean();
