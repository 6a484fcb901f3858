#pragma once

// The key plug-in, behind the C interface that a port's native library would have.
extern "C" {

// The first `length` bytes of HMAC-SHA256 with the key `k1` over `k2`; zeros beyond its 32. A backend must derive the
// same key. Give the result back with _mem_free.
unsigned char* _gen_key(const char* k1, const char* k2, int length);
void _mem_free(unsigned char* key);
}
