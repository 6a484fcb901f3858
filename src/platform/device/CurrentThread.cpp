/*
 * Asks the system for the calling thread's kernel id and its name, which Linux limits to 15 bytes
 * and a terminator.
 */
#include "platform/device/CurrentThread.h"

#include <array>

#include <pthread.h>
#include <unistd.h>

int CurrentThread::Id() {
    return gettid();
}

std::string CurrentThread::Name() {
    std::array<char, 16> name{};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    return name.data();
}
