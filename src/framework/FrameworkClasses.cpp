/*
 * Registers the framework's classes in a ClassScope, each under a fixed text name. Code that holds
 * only such a name can then have the object made through the scope, as glisk::start does with its
 * preloader.
 */
#include "framework/FrameworkClasses.hpp"

#include "framework/effects/BitmapLarge.hpp"
#include "framework/effects/BitmapMovieClip.hpp"
#include "framework/effects/BitmapMovieClipScaled.hpp"
#include "framework/gui/ModuleContentNx.hpp"
#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/PopUpContentNx.hpp"
#include "framework/gui/UIButton.hpp"
#include "framework/gui/UIButtonMobile.hpp"
#include "framework/gui/UIButtonSelected.hpp"
#include "framework/gui/UIContener.hpp"
#include "framework/gui/UIInteractiveState.hpp"
#include "framework/gui/UISimpleStateContener.hpp"
#include "framework/gui/UIStateContener.hpp"
#include "framework/gui/UITransitionState.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/GraphicLoaderStates.hpp"
#include "framework/loader/GraphicLoaderStatesInterS.hpp"
#include "framework/loader/ViralGUILoader.hpp"
#include "framework/shell/Menu.hpp"
#include "framework/system/ConfigLoader.hpp"
#include "framework/templates/Invisible.hpp"
#include "framework/templates/SpriteBidon.hpp"
#include "framework/templates/VornComponent.hpp"
#include "framework/templates/VornMovieClip.hpp"
#include "framework/templates/VornSprite.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/tools/DebugPanel.hpp"
#include "framework/tools/FpsCounter.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/SoundManagerGetTimer.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

// Each line ties a C++ type, the template argument, to the name it is looked up by. The compiler
// does not compare the two, so a misspelt name builds without complaint and shows only when
// something asks for the class. A new class needs its header included above and a line here.
void defineFrameworkClasses(ClassScope& scope)
{
    // In alphabetical order.
    scope.define<BitmapLarge>("net.tarvik.effects.BitmapLarge");
    scope.define<BitmapMovieClip>("net.tarvik.effects.BitmapMovieClip");
    scope.define<BitmapMovieClipScaled>("net.tarvik.effects.BitmapMovieClipScaled");
    // The boot object makes its ConfigLoader directly with make, so that path does not depend on
    // this name.
    scope.define<ConfigLoader>("net.tarvik.system.ConfigLoader");
    scope.define<DebugPanel>("net.tarvik.tools.DebugPanel");
    scope.define<ExtendedLocale>("net.tarvik.lang.ExtendedLocale");
    scope.define<ExtendedTextField>("net.tarvik.text.ExtendedTextField");
    scope.define<FontManager>("net.tarvik.text.FontManager");
    scope.define<FpsCounter>("net.tarvik.tools.FpsCounter");
    scope.define<GraphicLoaderStates>("net.tarvik.loader.GraphicLoaderStates");
    scope.define<GraphicLoaderStatesInterS>("net.tarvik.loader.GraphicLoaderStatesInterS");
    scope.define<Invisible>("net.tarvik.templates.Invisible");
    // The names do not follow the source folders: Menu's header is in framework/shell, but its
    // name says templates. Take the name from the string here, not from the include path.
    scope.define<Menu>("net.tarvik.templates.Menu");
    scope.define<ModuleContentNx>("net.tarvik.gui.ModuleContentNx");
    scope.define<PopUpContentInterS>("net.tarvik.gui.PopUpContentInterS");
    scope.define<PopUpContentNx>("net.tarvik.gui.PopUpContentNx");
    scope.define<SoundManager>("net.tarvik.tools.SoundManager");
    scope.define<SoundManagerGetTimer>("net.tarvik.tools.SoundManagerGetTimer");
    scope.define<SpriteBidon>("net.tarvik.templates.SpriteBidon");
    scope.define<UIButton>("net.tarvik.gui.UIButton");
    scope.define<UIButtonMobile>("net.tarvik.gui.UIButtonMobile");
    scope.define<UIButtonSelected>("net.tarvik.gui.UIButtonSelected");
    // The spelling is part of the key, so correcting it here alone would break lookups that use
    // this form.
    scope.define<UIContener>("net.tarvik.gui.UIContener");
    scope.define<UIInteractiveState>("net.tarvik.gui.UIInteractiveState");
    scope.define<UISimpleStateContener>("net.tarvik.gui.UISimpleStateContener");
    scope.define<UIStateContener>("net.tarvik.gui.UIStateContener");
    scope.define<UITransitionState>("net.tarvik.gui.UITransitionState");
    // Another name that differs from its folder: the header is in framework/loader, the name says
    // viral.
    scope.define<ViralGUILoader>("net.tarvik.viral.ViralGUILoader");
    scope.define<VornComponent>("net.tarvik.templates.VornComponent");
    scope.define<VornMovieClip>("net.tarvik.templates.VornMovieClip");
    scope.define<VornSprite>("net.tarvik.templates.VornSprite");
}

} // namespace glisk
