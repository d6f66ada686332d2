// Memory the program has freed, given back to the system.
#pragma once

// Returns to the system the freed memory that the allocator keeps for reuse,
// where the allocator can (glibc): after a large use that is over, such as a
// recorded roll's buffers, the resident size falls back.  Elsewhere it does
// nothing.
void ReturnFreedMemory();
