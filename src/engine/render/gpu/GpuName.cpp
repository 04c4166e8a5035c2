/*
 * Makes an OpenGL object on the first Get and deletes it in the destructor, with the pair of
 * functions picked by kind; a name never asked for makes no OpenGL call.
 */
#include "engine/render/gpu/GpuName.h"

#include <GLES3/gl3.h>

namespace {

struct Lifetime {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

const Lifetime& LifetimeOf(GpuName::Kind kind) {
    // Indexed by the value of Kind, so the rows must keep the order of that enum. Programs are
    // made one at a time by a function of another shape, hence the two wrappers.
    static constexpr Lifetime BY_KIND[] = {
        {glGenBuffers, glDeleteBuffers},
        {glGenVertexArrays, glDeleteVertexArrays},
        {glGenTextures, glDeleteTextures},
        {glGenFramebuffers, glDeleteFramebuffers},
        {glGenRenderbuffers, glDeleteRenderbuffers},
        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    };
    return BY_KIND[static_cast<int>(kind)];
}

}  // namespace

GpuName::~GpuName() {
    if (Exists())
        LifetimeOf(mKind).destroy(1, &mName);
}

unsigned GpuName::Get() const {
    if (!Exists())
        LifetimeOf(mKind).create(1, &mName);
    return mName;
}
