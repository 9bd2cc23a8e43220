#pragma once

#include "services/veska/popUpGainZots/PopUpGainZotsWithPictureInterS.hpp"

namespace glisk {

/// A friend was recruited.
class VeskaMessageGainRecruit : public PopUpGainZots
{
public:
    static constexpr std::string_view SYMBOL = "VeskaMessageGainRecruitInstance";
};

class VeskaMessageGainRecruitInterS : public PopUpGainZotsWithPictureFriendInterS
{};

/// A challenge was won.
class VeskaMessageGainWinChallenge : public PopUpGainZots
{
public:
    static constexpr std::string_view SYMBOL = "VeskaMessageGainWinChallengeInstance";
};

class VeskaMessageGainWinChallengeInterS : public PopUpGainZotsWithPictureFriendInterS
{};

/// The player became a fan of the maker's page.
class VeskaMessageGainFanTarvik : public PopUpGainZots
{
public:
    static constexpr std::string_view SYMBOL = "VeskaMessageGainFanTarvikInstance";
};

class VeskaMessageGainFanTarvikInterS : public PopUpGainZotsWithPictureApiInterS
{};

/// The player became a fan of a game's page.
class VeskaMessageGainFanGame : public PopUpGainZots
{
public:
    static constexpr std::string_view SYMBOL = "VeskaMessageGainFanGameInstance";
};

class VeskaMessageGainFanGameInterS : public PopUpGainZotsWithPictureApiInterS
{
public:
    using PopUpGainZotsInterS::initialize;
    void initialize(const PopUpGainZots::Datas& datas) override;
};

/// Zots were won on the high-score board.
class VeskaMessagePelmoNewZots : public PopUpGainZots
{
public:
    static constexpr std::string_view SYMBOL = "VeskaMessagePelmoNewZotsInstance";
};

class VeskaMessagePelmoNewZotsInterS : public PopUpGainZotsInterS
{};

} // namespace glisk
