/*
 * Looks up OpenAL Soft's loopback functions at run time and keeps the render one beside the
 * device, so renderFrames works only after openLoopbackOutput has succeeded.
 */
#include "loopbackOutput.h"

#include <cmath>

ALCdevice* openLoopbackOutput(LoopbackOutput* output)
{
    *output = LoopbackOutput{};
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    const auto openDevice =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = openDevice ? openDevice(nullptr) : nullptr;
    if (!device)
        return nullptr;
    const auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(device, "alcIsRenderFormatSupportedSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    // The device is already open here, so a missing function or refused format must close it
    // before returning null.
    if (!supported || !render || !supported(device, OUTPUT_RATE, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    output->device = device;
    output->render = render;
    return device;
}

void renderFrames(LoopbackOutput* output, int frames)
{
    std::vector<float> mixed(static_cast<size_t>(frames));
    output->render(output->device, mixed.data(), frames);
    // Full scale is 32768, so 0.25 is stored as 8192; sums beyond the 16-bit range are kept
    // unclipped.
    for (float sample : mixed)
        output->heard.push_back(static_cast<int>(std::lround(sample * 32768.0f)));
}
