// When a thread ends, MinGW's run-time library both destroys its thread_local objects and frees their storage, in the
// order in which the process first used either service. Left to chance, the storage goes first, and any thread that
// has matched a QRegularExpression ends by destroying freed memory. So the destructors are asked for before all else.

#include <cxxabi.h>

/// Nothing calls it: the link line names it, so that every program gets this file.
extern "C" [[gnu::constructor(101)]] void OrdonnerFinDesFils()
{
    abi::__cxa_thread_atexit([](void*) {}, nullptr, reinterpret_cast<void*>(OrdonnerFinDesFils));
}
