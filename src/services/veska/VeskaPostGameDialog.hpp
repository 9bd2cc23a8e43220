#pragma once

namespace glisk {

/// What the browser edition proposes after a run. Now and then it is the least shown of the like, gift,
/// share, invite and earn-more dialogs; otherwise, now and then, a video that the host page offers.
void showPostGameDialog();

} // namespace glisk
