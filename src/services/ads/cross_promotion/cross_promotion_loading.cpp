/*
 * Fills the manager's picture lists from the cache folder or from the web. Either way the list of
 * apps comes first, then a loop walks it by index, skips apps not worth promoting, decodes each
 * picture and records it beside its store ID, and `FinishLoading` marks the kind as ready. Both
 * sources advance the same counter for each kind, so only one may work on a kind at a time. A
 * downloaded list leads on to the interstitials alone; banners have their own loader.
 */
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"

// Lets one set of loaders serve both kinds of picture. The reference members point into the
// manager, so a copy of a `Format` still advances the manager's own counter and fills its own
// lists, and must not outlive the manager.
struct CrossPromotionManager::Format {
    /// As the cache files spell it, and as some lines of the log do.
    std::string_view name, nameInLog;
    /// What stands before "Image" in the log when one has been downloaded.
    std::string_view downloadedPrefix;
    bool showsWhenReady;
    /// A larger picture is not decoded, whatever its file's size.
    int largestSide;
    std::size_t mostTexels;

    const std::vector<PromotedApp>& apps;
    int& counter;
    std::vector<Sprite>& sprites;
    std::vector<std::string>& storeIDs;
    bool& ready;

    // Both lists grow together, so that index i names the same app in each; a press on a picture
    // looks up its store page by that index.
    void Add(const PromotedApp& app, TexturePtr picture) const {
        storeIDs.push_back(app.bundleID);
        sprites.emplace_back(std::move(picture));
    }
};

namespace {

constexpr int kMostTries = 10;
constexpr float kRetrySeconds = 2;
constexpr std::size_t kMaxListBytes = 256 * 1024;
constexpr std::size_t kMaxPictureBytes = 8 * 1024 * 1024;
constexpr const char* kListFile = "CommonLink.save";

/// A request under way, for a routine to await.
class Download {
public:
    // The handler holds its own share of the response, so an answer that comes after this object
    // is gone still has somewhere to go.
    Download(std::string address, std::size_t maxBytes) {
        platform::Current().http->Get({.address = std::move(address), .maxBytes = maxBytes},
                                      [response = _response](const auto& answer) { *response = answer; });
    }

    operator Wait() const {
        return Until([response = _response] { return response->has_value(); });
    }
    // This and `Body` read an answer that must have arrived, so await the download first.
    bool Failed() const { return (*_response)->error.has_value(); }
    const std::string& Body() const { return (*_response)->body; }

private:
    using Response = std::optional<platform::HttpResponse>;
    std::shared_ptr<Response> _response = std::make_shared<Response>();
};

void LogException(const std::exception& error) { Log::Warning("CrossPromotion: Exception : {}", error.what()); }

/// Kept for a later run where the data folder can take it; the promotion goes on without the copy otherwise.
void KeepInCache(const std::filesystem::path& file, std::string_view bytes) {
    const platform::Platform& platform = platform::Current();
    if (platform.dataFolderWritable) platform::KeepFile(file, bytes, platform.dataFolder);
}

// A full-screen picture as large as a phone's screen in either orientation, and a banner as wide as one.
constexpr int kLargestInterstitialSide = 2560, kLargestBannerSide = 2048;
// The texel limit is stricter than the side limit alone: an interstitial of 2560 by 2560 passes on
// its sides, but its 6,553,600 texels exceed the 3,686,400 allowed.
constexpr std::size_t kMostInterstitialTexels = 1440 * 2560, kMostBannerTexels = 2048 * 512;

TexturePtr DecodePicture(const std::string& png, int largestSide, std::size_t mostTexels) {
    return Texture::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, largestSide, mostTexels);
}

// Leaves out apps that the player already has, and this game itself, which may stand in a list
// shared between games.
bool IsWorthPromoting(const PromotedApp& app) {
    return !CrossPromotionManager::IsAppInstalled(app.bundleID) &&
           app.bundleID != platform::Current().device->ApplicationId();
}

const std::string& PictureAddress(const PromotedApp& app) {
    return platform::Current().device->IsPortrait() ? app.portraitImagePath : app.landscapeImagePath;
}

}  // namespace

CrossPromotionManager::Format CrossPromotionManager::Interstitials() {
    return {.name = "Interstitial",
            .nameInLog = "Interstitial",
            .downloadedPrefix = "",
            .showsWhenReady = false,
            .largestSide = kLargestInterstitialSide,
            .mostTexels = kMostInterstitialTexels,
            .apps = crossPromotionData.interstitialGamesList.interstitialDataList,
            .counter = _interstitialADCounter,
            .sprites = interstitialSprites,
            .storeIDs = interstitialStoreID,
            .ready = _isCrossPromotionInterstitialReady};
}

CrossPromotionManager::Format CrossPromotionManager::Banners() {
    return {.name = "Banner",
            .nameInLog = "banner",
            .downloadedPrefix = "CrossPromotion: Banner ",
            .showsWhenReady = true,
            .largestSide = kLargestBannerSide,
            .mostTexels = kMostBannerTexels,
            .apps = crossPromotionData.bannerGamesList.bannerDataList,
            .counter = _bannerADCounter,
            .sprites = bannerSprites,
            .storeIDs = bannerStoreID,
            .ready = _isCrossPromotionBannerReady};
}

std::filesystem::path CrossPromotionManager::CacheFolder() const {
    return platform::Current().dataFolder / "CrossPromotionData" / _accountName;
}

// The name carries the record's index in the list, not the app: the third banner record is
// `Banner2.png`, whether or not the first two were skipped. The counter must therefore stand at
// the record in question.
std::filesystem::path CrossPromotionManager::CacheFile(const Format& format) const {
    return CacheFolder() / fmt::format("{}{}.png", format.name, format.counter);
}

void CrossPromotionManager::LoadDataFileFromLocal() {
    _crossPromotionCommonLinkPath = CacheFolder() / kListFile;
    try {
        crossPromotionData =
            CrossPromotionData::Parse(platform::ReadFile(_crossPromotionCommonLinkPath, kMaxListBytes));
    } catch (const std::filesystem::filesystem_error& notOpened) {
        // This handler must come before the general one, which would catch the same exception as
        // its base class. A list that can't be opened, as on a first run, ends the load here
        // without a download; only one that was opened and found bad is fetched again.
        return LogException(notOpened);
    } catch (const std::exception& damaged) {
        LogException(damaged);
        Log::Warning("CrossPromotion: <color=Red>Error while opening CommonLink.plist file locally!</color>");
        LoadDataFileFromServer();
        return;
    }
    // A running download is part of the way through the same counter and lists, so the cache is
    // left alone for that kind.
    if (!_interstitialDownload.IsRunning()) ReadCachedPictures(Interstitials());
    if (!_bannerDownload.IsRunning()) ReadCachedPictures(Banners());
}

// The tries are counted in a member that is not reset, so all calls on one manager share the ten.
// A failed request uses one up and is followed by a two-second wait; the first answer ends the
// routine, even if its text then proves malformed.
Routine CrossPromotionManager::LoadDataFileFromServer() {
    while (_loadingTries < kMostTries) {
        Log::Debug("CrossPromotion: Loading Data from server...");
        const Download list(_plistLink, kMaxListBytes);
        const Wait answer = list;
        co_await answer;
        if (!list.Failed()) co_return AcceptDownloadedList(list.Body());

        Log::Warning("CrossPromotion: Unable to Load Cross promotion! Check your URL!");
        ++_loadingTries;
        co_await Seconds(kRetrySeconds);
    }
}

void CrossPromotionManager::AcceptDownloadedList(const std::string& text) {
    Log::Debug("The Web request string: {}", text);
    try {
        // Parsing comes before the cache is written, and throws before the assignment, so a
        // malformed answer replaces neither the list in memory nor the one on disk.
        crossPromotionData = CrossPromotionData::Parse(text);
        Log::Debug("CrossPromotion: Data loaded in object....");
        _crossPromotionCommonLinkPath = CacheFolder() / kListFile;
    } catch (const std::exception& error) {
        return LogException(error);
    }
    KeepInCache(_crossPromotionCommonLinkPath, text);
    Log::Debug("Cross promotion data loaded from server successfully...");
    if (Interstitials().apps.empty()) return;
    Log::Debug("CrossPromotion: Interstitial Data found! Loading started..");
    LoadCrossPromotionInterstitialADFromServer();
}

void CrossPromotionManager::LoadCrossPromotionInterstitialADFromServer() {
    // Two routines on one counter would each move it on, and so skip records for the other.
    if (!_interstitialDownload.IsRunning()) _interstitialDownload = DownloadPictures(Interstitials());
}

void CrossPromotionManager::LoadCrossPromotionBannerADFromServer() {
    if (!_bannerDownload.IsRunning()) _bannerDownload = DownloadPictures(Banners());
}

// Takes the format by value because the routine outlives the caller's temporary; a reference would
// dangle after the first wait.
Routine CrossPromotionManager::DownloadPictures(Format format) {
    // The size is read again for each record, as the list can be replaced during a wait. If it
    // shrinks from five apps to two while record 3 is loading, the counter moves to 4 and the loop
    // ends.
    for (; format.counter < std::ssize(format.apps); ++format.counter) {
        // A copy, since a new list may arrive while the picture is on its way.
        const PromotedApp app = format.apps[format.counter];
        // What is cached under this index may show another app, from an older list.
        std::error_code absent;
        std::filesystem::remove(CacheFile(format), absent);
        if (!IsWorthPromoting(app)) continue;
        if (!platform::IsWebAddress(PictureAddress(app))) {
            Log::Warning("CrossPromotion: Exception : the picture of {} has no http or https address", app.bundleID);
            continue;
        }

        // Ten tries have nine waits between them, so a picture that can't be had costs at least 18
        // seconds before the next app gets its turn.
        for (int tries = 0; tries < kMostTries; ++tries) {
            if (tries > 0) co_await Seconds(kRetrySeconds);
            Log::Debug("CrossPromotion: Reading {} AD Image from Server...", format.name);
            const Download png(PictureAddress(app), kMaxPictureBytes);
            const Wait answer = png;
            co_await answer;

            const TexturePtr picture =
                png.Failed() ? nullptr : DecodePicture(png.Body(), format.largestSide, format.mostTexels);
            // A body that doesn't decode, or is too large, counts as a failed try just like a
            // failed request. Only bytes that did decode reach the cache.
            if (!picture) {
                Log::Warning("CrossPromotion: Unable to load {} image from server!", format.nameInLog);
                continue;
            }
            KeepInCache(CacheFile(format), png.Body());
            format.Add(app, picture);
            Log::Debug("{}Image {} Loaded Successfully.", format.downloadedPrefix, format.counter);
            break;
        }
    }
    FinishLoading(format, "Server");
}

// Runs to its end without a wait, so the list can't change under it and a reference to the record
// is enough. The throw below sends an unfit picture down the same path as an unreadable file: it
// is logged and the next record follows.
void CrossPromotionManager::ReadCachedPictures(const Format& format) {
    for (; format.counter < std::ssize(format.apps); ++format.counter) {
        const PromotedApp& app = format.apps[format.counter];
        if (!IsWorthPromoting(app)) continue;
        Log::Debug("CrossPromotion: Reading {} AD Image from local...", format.nameInLog);
        try {
            const TexturePtr picture = DecodePicture(platform::ReadFile(CacheFile(format), kMaxPictureBytes),
                                                     format.largestSide, format.mostTexels);
            if (!picture) throw std::runtime_error(CacheFile(format).string() + " is not a picture of a fit size");
            format.Add(app, picture);
            Log::Debug("CrossPromotion: {} Image {} Loaded Successfully.", format.name, format.counter);
        } catch (const std::exception& error) {
            // The download may have given up on this one, which is no reason to lose the rest.
            LogException(error);
        }
    }
    FinishLoading(format, "Local");
}

void CrossPromotionManager::FinishLoading(const Format& format, std::string_view source) {
    if (format.sprites.empty()) {
        // There is nothing to show, so the next loader gets the whole list again.
        format.counter = 0;
        return;
    }
    // One picture is enough to be ready. With five apps and two pictures the counter stays at 5,
    // so a later loader on the same list adds no duplicates.
    Log::Debug("CrossPromotion: All {} AD Images Loaded From {}!", format.name, source);
    format.ready = true;
    if (format.showsWhenReady) ShowCrossPromotionBannerAD();
}
