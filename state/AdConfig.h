// Ad network identifiers handed to the host's ad services; the build may supply real ones.
#pragma once

// Placeholders of the networks' forms. A release build passes its own values with
// -DTULA_AD_... definitions, so no account's identifiers or signature live in the source.
#ifndef TULA_AD_BANNER_ID
#define TULA_AD_BANNER_ID "ca-app-pub-0000000000000000/0000000001"
#endif
#ifndef TULA_AD_INTERSTITIAL_ID
#define TULA_AD_INTERSTITIAL_ID "ca-app-pub-0000000000000000/0000000002"
#endif
#ifndef TULA_AD_REWARDED_ID
#define TULA_AD_REWARDED_ID "ca-app-pub-0000000000000000/0000000003"
#endif
#ifndef TULA_AD_CHARTBOOST_APP_ID
#define TULA_AD_CHARTBOOST_APP_ID "000000000000000000000000"
#endif
#ifndef TULA_AD_CHARTBOOST_SIGNATURE
#define TULA_AD_CHARTBOOST_SIGNATURE "0000000000000000000000000000000000000000"
#endif
#ifndef TULA_AD_MOBILECORE_ID
#define TULA_AD_MOBILECORE_ID "00000000000000000000000000000"
#endif
#ifndef TULA_AD_ADCOLONY_APP_ID
#define TULA_AD_ADCOLONY_APP_ID "app000000000000000000"
#endif
#ifndef TULA_AD_ADCOLONY_ZONE_ID
#define TULA_AD_ADCOLONY_ZONE_ID "vz000000000000000000"
#endif
#ifndef TULA_APP_URL
#define TULA_APP_URL "https://play.google.com/store/apps/developer?id=Tula+Gala"
#endif

namespace tula {
namespace AdConfig {

inline constexpr const char* bannerId = TULA_AD_BANNER_ID;
inline constexpr const char* interstitialId = TULA_AD_INTERSTITIAL_ID;
inline constexpr const char* rewardedVideoId = TULA_AD_REWARDED_ID;
inline constexpr const char* chartboostAppId = TULA_AD_CHARTBOOST_APP_ID;
inline constexpr const char* chartboostSignature = TULA_AD_CHARTBOOST_SIGNATURE;
inline constexpr const char* mobileCoreId = TULA_AD_MOBILECORE_ID;
inline constexpr const char* adColonyAppId = TULA_AD_ADCOLONY_APP_ID;
inline constexpr const char* adColonyZoneId = TULA_AD_ADCOLONY_ZONE_ID;
inline constexpr const char* appUrl = TULA_APP_URL;

}  // namespace AdConfig
}  // namespace tula
