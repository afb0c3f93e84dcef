// Owning handles for OpenGL ES objects. Their context must be current whenever they are used or destroyed.
#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace platform::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
 public:
  // `defines` goes before both sources. Throws std::runtime_error with the driver's complaint.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

// A picture to draw into.
class Target {
 public:
  Target(glm::ivec2 size, int samples, bool withDepth);

  operator GLuint() const { return framebuffer_; }

 private:
  Framebuffer framebuffer_;
  Renderbuffer color_;
  Renderbuffer depth_;
};

// Lays consecutive attributes, of so many floats each, over the bound array buffer.
void SetFloatAttributes(GLuint first, std::initializer_list<int> widths, bool perInstance = false);
// Bound, smoothly filtered, and with undefined contents when `pixels` is null.
Texture MakeTexture(glm::ivec2 size, const void* pixels, GLint wrap);

template <class List>
void Upload(GLenum kind, GLuint buffer, const List& list, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, GLsizeiptr(list.size() * sizeof(list[0])), list.data(), usage);
}

// True when the processor draws, where every pixel and triangle counts.
bool IsSoftware();

}  // namespace platform::gl
