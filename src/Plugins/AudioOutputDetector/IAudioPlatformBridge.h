#pragma once

namespace parlor {

// The platform's audio service as its bridge reaches it; any call may throw when the bridge, the
// activity or the service is not there.
class IAudioPlatformBridge {
public:
    // The media stream's type in the platform's numbering.
    static constexpr int StreamMusic = 3;

    virtual ~IAudioPlatformBridge() = default;

    virtual bool IsWiredHeadsetOn() = 0;
    virtual bool IsBluetoothA2dpOn() = 0;
    virtual bool IsBluetoothScoOn() = 0;
    virtual int GetStreamVolume(int streamType) = 0;
    virtual int GetStreamMaxVolume(int streamType) = 0;
};

}  // namespace parlor
