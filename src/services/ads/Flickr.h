#pragma once

#include <memory>
#include <string>

class Texture;

// Fetches the pictures of the mock ads from the address in the setting "mock_picture_url". While that is empty, nothing
// is fetched.
class Flickr {
public:
    static const std::string& URL();

    // The last picture that arrived, in this run or an earlier one; null when there is none.
    static std::shared_ptr<const Texture> Current();

    // A failure leaves the last picture in use. The service chooses at random, whatever the tags.
    static void Download(const std::string& tags);
};
