/*
 * Logs an exception that escapes a routine, which then ends instead of throwing into its resumer.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"

namespace ql {

void Routine::promise_type::unhandled_exception() {
    Log::CurrentException();
}

}  // namespace ql
