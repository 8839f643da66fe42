#include "screens/gl_demo_win.h"

#include <cmath>

#include "render/picture_store.h"

namespace morvik {

GLDemoWin::GLDemoWin(const LayoutRect& placed, const std::string& picturePath, int pictureSet)
    : rect(placed), shapes(buildLogoShapes()), pictureName(picturePath) {
    wxImage image;
    // A missing picture only leaves the logo out.
    if (loadPicture(picturePath, image, pictureSet)) picture = image;
}

void GLDemoWin::DrawClipped(int canvasHeight, std::int64_t nowMs, double pixelScale) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    const auto physical = [pixelScale](double length) { return static_cast<int>(std::lround(length * pixelScale)); };
    glViewport(physical(rect.x), physical(canvasHeight - rect.height - rect.y + 1), physical(rect.width),
               physical(rect.height));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Draw(nowMs);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GLDemoWin::Draw(std::int64_t nowMs) {
    if (!textureReady) {
        if (!picture.IsOk()) return;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, picture.GetWidth(), picture.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                     picture.GetData());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textureReady = true;
    }

    const std::int64_t now = nowMs;
    if (lastMorphMs != INT64_MIN) morph.advance(double(now - lastMorphMs) / 1000.0);
    lastMorphMs = now;
    const LogoPose pose = morph.pose();

    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(pose.aboutY, 0, 1, 0);
    glRotated(pose.aboutX, 1, 0, 0);
    glScaled(pose.scale, pose.scale, pose.scale);

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    // The sheet goes to GL as arrays, one strip of triangles per pair of rows.
    constexpr unsigned kPoints = kLogoRows * kLogoColumns;
    if (stripIndices.empty()) {
        const double last = kLogoRows - 1;
        texCoords.resize(kPoints * 2);
        for (unsigned row = 0; row < kLogoRows; ++row)
            for (unsigned j = 0; j < kLogoColumns; ++j) {
                texCoords[(row * kLogoColumns + j) * 2] = float(row / last);
                texCoords[(row * kLogoColumns + j) * 2 + 1] = float(j / last);
            }
        for (unsigned i = 0; i + 1 < kLogoRows; ++i)
            for (unsigned j = 0; j < kLogoColumns; ++j)
                for (unsigned row : {i, i + 1}) stripIndices.push_back(static_cast<unsigned short>(row * kLogoColumns + j));
        positions.resize(kPoints * 3);
    }
    for (unsigned row = 0; row < kLogoRows; ++row)
        for (unsigned j = 0; j < kLogoColumns; ++j) {
            const LogoPoint p = morph.point(shapes, row, j);
            float* at = &positions[(row * kLogoColumns + j) * 3];
            at[0] = float(p.x), at[1] = float(p.y), at[2] = float(p.z);
        }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    constexpr GLsizei kStripLength = 2 * kLogoColumns;
    for (unsigned i = 0; i + 1 < kLogoRows; ++i)
        glDrawElements(GL_TRIANGLE_STRIP, kStripLength, GL_UNSIGNED_SHORT, stripIndices.data() + i * kStripLength);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_DEPTH_TEST);
}

} // namespace morvik
