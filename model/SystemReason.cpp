/*
 * Turns an errno value into the C library's message, read as UTF-8.
 */
#include "model/SystemReason.h"

#include <cstring>

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}
