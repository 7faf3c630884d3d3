#pragma once

namespace runtime {

// Asks the system to back the process heap with large pages and to grow it in large steps.
// A workspace is built in memory: hundreds of thousands of rows become tens of megabytes of
// small allocations, and on a virtual machine touching each 4 KiB page for the first time is
// a large share of the work. Call it once, first thing in main; it changes nothing but speed
// (and rounds the heap's resident size up to whole large pages), and where the system offers
// no large pages it does nothing. True when the heap was marked.
bool PreferLargePagesForTheHeap();

} // namespace runtime
