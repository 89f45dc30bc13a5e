// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::host {

// The web engine draws through an OpenGL context that Qt shares process-wide.
// Qt creates that context with the application object when
// Qt::AA_ShareOpenGLContexts is set, and on X11 creating it loads Mesa's
// software OpenGL (the DRI driver and LLVM): about 100 ms and 13 MiB at every
// start, although the software scene graph never draws with OpenGL.

// Whether the shared context has to exist from the start: only when the scene
// graph itself draws with OpenGL, because its contexts can share only with a
// context that exists when they are created. Call after the scene-graph
// backend is chosen and before the application object exists; sets the
// attribute then.
void shareOpenGLContextsIfSceneGraphNeedsIt();

// Makes sure the shared context exists, creating it on the calling thread,
// which must be the GUI thread. The web engine otherwise creates it itself
// from the thread that happens to load its QML module (the QML loader
// thread), which Qt does not allow. The context lives until the application
// object goes away.
void ensureSharedOpenGLContext();

}  // namespace numbrix::host
