#pragma once

#include <future>
#include <vector>

// Runs `work` on every item, each on a thread of its own, and gives the results in the items' order. The first failure
// in that order is thrown on.
template <class Item, class Work>
auto MapInParallel(const std::vector<Item>& items, Work work) {
    using Result = decltype(work(items.front()));
    std::vector<std::future<Result>> running;
    for (const Item& item : items) running.push_back(std::async(std::launch::async, work, std::cref(item)));
    std::vector<Result> results;
    for (std::future<Result>& future : running) results.push_back(future.get());
    return results;
}
