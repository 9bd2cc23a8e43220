/*
 * Plays the intro and chains the loop to its COMPLETE event; if the intro can't be played, no
 * listener is set and the loop doesn't start either.
 */
#include "game/RunMusic.hpp"

#include "framework/tools/SoundEvents.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/VornSound.hpp"

namespace glisk {
namespace {

constexpr std::string_view INTRO = "_intro";
constexpr std::string_view LOOP = "_boucle";
constexpr int LOOPS = 99'999;

Ref<VornSound> findSound(std::string_view id)
{
    const auto manager = SoundManager::getInstance();
    return manager ? manager->getSound(id) : nullptr;
}

} // namespace

void RunMusic::start()
{
    if (const auto intro = SoundManager::playSound(INTRO))
        intro->addEventListener(VornSoundEvent::COMPLETE, {this, &RunMusic::onIntroEnd});
}

void RunMusic::onIntroEnd()
{
    SoundManager::playSound(LOOP, 0, LOOPS);
}

void RunMusic::stop()
{
    if (const auto intro = findSound(INTRO)) {
        // Unhooked before the stop, so that the intro's end can't start the loop afterwards. The
        // object and method must be the pair given in start().
        intro->removeEventListener(VornSoundEvent::COMPLETE, {this, &RunMusic::onIntroEnd});
        intro->stop();
    }
    if (const auto loop = findSound(LOOP))
        loop->stop();
}

} // namespace glisk
